-- A division by zero ends the program with the framed report and exit code 5.
#FATAL
  PRINT before;
  $Z := 0;
  $A := 10 DIV $Z;
  PRINT after
##
