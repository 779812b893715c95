-- Patterns that once went wrong: the empty list pattern, repetitions whose round can take
-- nothing, a delimiter that may take nothing, IMPLODE in a tree branch, a repetition or an
-- option as a tree branch's value.
#FAULTS
  PRINT #EMPTY(NULL);
  PRINT #EMPTY((. a .));
  PRINT #MAYBE((. a a b .));
  PRINT #TESTS((. a b .));
  PRINT #SPACED((. a b ',' c .));
  PRINT #SPACED((. a ',' .));
  PRINT #NAME(<. name: (. ab 12 .) .>);
  PRINT #BRANCHED(<. a: x, b: y .>);
  PRINT #BRANCHED(<. a: x .>)
##

#EMPTY
  (. .) / RETURN empty / ;;
  $X / RETURN 'not empty' /
##

#MAYBE
  (. (* [ a ] *) $REST .) / RETURN $REST /
##

#TESTS
  (. (+ V'(T) +) $FIRST $SECOND .) / RETURN $FIRST /
##

-- The delimiter is an optional ',': a round that takes an element goes on after it.
#SPACED
  (. (* $X * #COMMA ) .) / RETURN $X / ;;
  $OTHER / RETURN stopped /
##

#COMMA
  [ ',' ]
##

#NAME
  <. name: $N := #IMPLODE .> / RETURN $N /
##

-- On a tree cursor a repetition takes the branch's value in one round; the option takes it
-- when there is one.
#BRANCHED
  <. a: (* $X *), [b: [ $Y ] ] .> / RETURN (. $X $Y .) /
##
