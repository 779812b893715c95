-- Patterns that once went wrong: the empty list pattern, repetitions whose round can take
-- nothing, a delimiter that may take nothing, IMPLODE in a tree branch.
#FAULTS
  PRINT #EMPTY(NULL);
  PRINT #EMPTY((. a .));
  PRINT #MAYBE((. a a b .));
  PRINT #TESTS((. a b .));
  PRINT #SPACED((. a b ',' c .));
  PRINT #SPACED((. a ',' .));
  PRINT #NAME(<. name: (. ab 12 .) .>)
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
