-- Patterns of every kind, each rule tried by the main rule on a few inputs.
#PATTERNS
  PRINT #ELEMENTS((. abc 17 NULL x y 5 .));
  PRINT #ELEMENTS((. abc 18 .));
  PRINT #WORDS((. one 2 three .));
  PRINT #WORDS((. one (. two .) .));
  PRINT #JOIN((. a b 12 .));
  PRINT #LETTERS(word);
  PRINT #GATHER((. a (. b c .) d .));
  PRINT #COUNT((. 3 4 5 .));
  PRINT #NAMES(pair :: (. 1 2 .));
  PRINT #NAMES(7 :: (. 3 .));
  PRINT #NAMES((. 4 .));
  PRINT #NAMES(other :: (. 5 .));
  PRINT #BRANCHES(<. a: 1, b: 2 .>);
  PRINT #BRANCHES(<. a: 1 .>);
  PRINT #BRANCHES(<. b: 2 .>);
  PRINT #OTHERS(<. a: 1, b: 2, c: 3 .>);
  PRINT #OTHERS(<. a: 1, stop: 2, c: 3 .>);
  PRINT #REPEAT((. a a b .));
  PRINT #REPEAT((. b .));
  PRINT #SEPARATED((. x ',' y ',' z .));
  PRINT #SEPARATED((. x ',' y ',' .));
  PRINT #SOME((. 1 2 3 .));
  PRINT #SOME((. a .));
  PRINT #OPTIONAL((. a b c .));
  PRINT #OPTIONAL((. a c .));
  PRINT #CONDITIONS((. x 3 .));
  PRINT #CONDITIONS((. y 3 .));
  PRINT #KEYWORDS((. 'IF' c .));
  PRINT #KEYWORDS((. 'WHILE' c .));
  PRINT #KEYWORDS((. 9 c .));
  PRINT #REPEATED((. B .));
  PRINT #GROUP((. A z .));
  PRINT #GROUP((. q .));
  PRINT #MERGE((. <. a: 1 .> <. b: 2 .> .));
  PRINT #UNTIL((. a b stop c .));
  PRINT #SECOND((. a b .))
##

-- An atom, a number, NULL, and variables of any kind, identifiers and numbers.
#ELEMENTS
  (. abc 17 NULL $X $Ident $Num .) / RETURN (. $X $Ident $Num .) / ;;
  $OTHER / RETURN no /
##

-- A rule as an element, and built-in rules.
#WORD
  $Ident ;;
  #NUMBER
##

#WORDS
  (. #WORD #WORD #WORD .) / RETURN three / ;;
  (. #WORD #LIST .) / RETURN 'word and list' /
##

-- IMPLODE takes the rest of a list, EXPLODE looks at one element.
#JOIN
  (. $A $B := #IMPLODE .) / RETURN (. $A $B .) /
##

#LETTERS
  $L := #EXPLODE / RETURN $L /
##

-- Pattern assignments that append, concatenate and add.
#GATHER
  (. $L !.:= $X $L !!:= (. $Y $Z .) $L !.:= $W .) / RETURN $L /
##

#COUNT
  (. (* $N +:= #NUMBER *) .) / RETURN $N /
##

-- Name prefixes of list patterns.
#NAMES
  pair :: (. $A $B .) / RETURN (. pair $A $B .) / ;;
  7 :: (. $A .) / RETURN (. seven $A .) / ;;
  NULL :: (. $A .) / RETURN (. unnamed $A .) / ;;
  $NAME :: (. $A .) / RETURN (. $NAME $A .) /
##

-- Tree patterns: an optional branch, the selector loop, BREAK.
#BRANCHES
  <. a: $X, [b: $Y] .> / RETURN (. $X $Y .) / ;;
  $OTHER / RETURN none /
##

#OTHERS
  <* a: $X, $S: $V / IF $S = stop -> BREAK FI; $R := $R !. $S / *> / RETURN $R /
##

-- Repetitions with and without a delimiter, options and conditions.
#REPEAT
  (. (* a *) $REST .) / RETURN $REST /
##

#SEPARATED
  (. (* $E / $R := $R !. $E / * ',' ) $TAIL := #IMPLODE .) / RETURN (. $R $TAIL .) /
##

#SOME
  (. (+ $Num +) .) / RETURN some / ;;
  $OTHER / RETURN none /
##

#OPTIONAL
  (. a [ b ] $C .) / RETURN $C /
##

#CONDITIONS
  (. S'($$ = x) V'($$ > 2) $N .) / RETURN $N / ;;
  $OTHER / RETURN 'not x' /
##

-- Alternatives: a dispatch on leading atoms, a repeated atom, a one-branch group.
#KEYWORDS
  (. ( 'IF' / $K := if / ! 'WHILE' / $K := while / ! $X / $K := other / ) $REST .)
  / RETURN $K /
##

#REPEATED
  (. ( A / $K := first / ! A / $K := second / ! B / $K := third / ) .) / RETURN $K /
##

#GROUP
  (. ( ( A $Y ) ! $Z ) .) / RETURN (. $Y $Z .) /
##

-- A tree pattern assignment, BREAK in a repetition, the anonymous variable.
#MERGE
  (. (* $T ++:= #TREE *) .) / RETURN $T /
##

#UNTIL
  (. (* $E / IF $E = stop -> BREAK FI; $R := $R !. $E / *) $REST .) / RETURN (. $R $REST .) /
##

#SECOND
  (. $ $X .) / RETURN $X /
##
