-- An included file without rules gives a module unit without procedures.
#MAIN
  PRINT a
##
%INCLUDE none.krl
