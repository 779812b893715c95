-- Patterns that once went wrong: the empty list pattern, repetitions whose round can take
-- nothing, IMPLODE in a tree branch.
#FAULTS
  PRINT #EMPTY(NULL);
  PRINT #EMPTY((. a .));
  PRINT #MAYBE((. a a b .));
  PRINT #TESTS((. a b .));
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

#NAME
  <. name: $N := #IMPLODE .> / RETURN $N /
##
