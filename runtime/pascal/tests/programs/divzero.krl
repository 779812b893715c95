-- A divisor written as zero compiles and, like a computed one, stops the program with the
-- framed report and exit code 5 when the division runs.
#DIVZERO
  PRINT 7 MOD 2;
  PRINT before;
  $A := 10 DIV 0;
  PRINT after
##
