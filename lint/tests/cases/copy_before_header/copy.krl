-- COPY of a call made before the rule's header keeps the set made at the call.
#MAIN
  $K := COPY(#R())
##
#R
  / RETURN 'a b' /
##
