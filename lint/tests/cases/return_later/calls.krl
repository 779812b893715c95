-- A rule called before its header: the assignment gets what the rule returns.
#MAIN
  $X := #MAKE();
  $Y := #WRAP($X)
##
#WRAP
  $W / RETURN (. $W .) /
##
#MAKE
  / $T := <. a: 1 .>; RETURN $T /
##
