-- hello.krl: a small KROLT program.
-- It greets the world, counts the words of a sentence and shows them
-- in reverse order with a rule of its own.
#HELLO
  OPEN Display ' ';
  Display << 'Hello,' @ 'world!';
  $WORDS := (. 'KROLT' is a rule language .);
  $N := #LEN($WORDS);
  Display << 'The sentence has' $N 'words.';
  Display << 'Backwards:' #REVERSE($WORDS);
  CLOSE Display
##

-- The elements of a list in reverse order; anything else gives NULL.
#REVERSE
  (. (* $E / $R := (. $E .) !! $R / *) .)
  / RETURN $R / ;;
  $OTHER / RETURN NULL /
##
