-- Run as decided: NULL is never equal to a name, a SAVE to a number names no file.
#MAIN
  PRINT NULL = abc;
  PRINT NULL <> abc;
  SAVE $X 5
##
