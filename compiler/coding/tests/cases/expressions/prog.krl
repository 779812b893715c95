-- Expressions: index, selector, name, COPY, logic, equality, arithmetic, built-ins.
#MAIN
  $A := $X[$I + 1] . s;
  $B := name :: (. a .);
  $C := COPY($X);
  $D := NOT $X AND $Y OR NULL;
  $E := NULL = abc;
  $F := - $N * 2 DIV 3 < $X;
  $G := #LEN($X) + #ATOM($X);
  $H := #IMPLODE($X b);
  $K := #EXPLODE($X)
##
