-- Codes 10 to 15 on the binary operators, and a unary minus.
#MAIN
  $A := a;
  $B := b;
  $C := c;
  $D := $A !! ($B !! $C);
  $D := $A !. $B;
  $D := $A ++ $B;
  $D := $A + 1 - $B;
  $D := $A * 2 DIV $B MOD 3;
  $D := $A >= $B;
  $D := - $A;
  $D := $A = $B AND NOT $C
##
