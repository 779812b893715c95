-- An IF branch without statements (which the checker refuses) and a FORALL without
-- statements are checked as empty bodies: the checks go on with what follows.
#MAIN
  $A := a;
  IF $A = 1 -> $B := 1 ELSIF $A = 2 -> ELSIF $A = 3 -> $B := $A !! 1 FI;
  FORALL $K IN $A DO OD;
  $C := $A + 1
##
