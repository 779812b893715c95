-- A call of R before R's header holds the set made at the call: no code 10; after the
-- header it holds the identifier R returns: code 10.
#MAIN
  $Z := #R() !! $Y
##
#R
  / RETURN abc /
##
#S
  / $Z := #R() !! $Y /
##
