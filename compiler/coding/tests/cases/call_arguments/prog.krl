-- A rule called with no, one, four and five arguments; the rule uses $_.
#MAIN
  #R();
  #R(x);
  #R(a b c d);
  #R(a b c d e)
##
#R / RETURN $_ / ##
