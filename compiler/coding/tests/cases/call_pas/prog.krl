-- CALL_PAS with Pascal text copied into the program and with a user procedure.
#MAIN
  #CALL_PAS(99 'WRITELN(1);' '{ two }' ' ');
  $X := #CALL_PAS(1 $X)
##
