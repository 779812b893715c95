-- NOT, AND, OR, equality and comparisons; NULL AND a call writes no call.
#MAIN
  $D := NOT $X AND $Y OR NULL;
  $E := NULL = abc;
  $F := - $N * 2 DIV 3 < $X;
  $G := ($X = $Y) < $X;
  $H := NULL AND #R($X)
##
%INCLUDE rules.krl
