-- IF with ELSIF, LOOP with BREAK, FORALL over elements, branches and a number.
#MAIN
  $L := (. a b .);
  IF $L = NULL -> PRINT empty
  ELSIF 3 -> PRINT three
  FI;
  LOOP BREAK END;
  FORALL $E IN $L DO PRINT $E OD;
  FORALL $S BRANCHES $B IN <. x: 1 .> DO PRINT $B OD;
  FORALL $E IN #LEN($L) DO BREAK OD
##
