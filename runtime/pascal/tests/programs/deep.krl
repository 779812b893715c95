-- A recursion deeper than the stack ends the program with the framed report and exit code 5.
#DEEP
  PRINT before;
  PRINT #DOWN(100000000)
##

#DOWN
  $N / IF $N <= 0 -> RETURN 0 FI; RETURN #DOWN($N - 1) + 1 /
##
