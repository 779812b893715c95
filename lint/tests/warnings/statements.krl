-- The statement forms of the report.
#MAIN
  $A := a;
  LAST #R $V := $A !! 1;
  $A.b := $A !! 2;
  OPEN f $A !! 3;
  PRINT $A !! 4;
  FORALL $K IN $A !! 5 DO $M := 1 OD;
  IF $A = 1 -> $M := 2 ELSIF $A !! 6 -> $M := 3 FI;
  LOOP $M := $A !! 7; BREAK END;
  #R($A !! 8);
  #LEN($A !! 9);
  err << $A !! 10
##
#R
  S'($B !! 11) V'($B !! 14) $C := S'($B !! 12) / RETURN $B !! 13 /
##
