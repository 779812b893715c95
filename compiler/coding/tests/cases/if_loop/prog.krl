-- IF with ELSIF on a comparison and on a number, nested LOOPs with BREAK.
#MAIN
  IF $L = NULL -> PRINT empty
  ELSIF 3 -> PRINT three
  FI;
  LOOP LOOP BREAK END; BREAK END
##
