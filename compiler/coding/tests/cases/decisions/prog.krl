-- Run as decided: a FAIL among ONFAIL statements goes on with the next branch, an empty
-- branch succeeds, NULL is never equal to a name, a SAVE to a number names no file.
#MAIN
  PRINT #R(a);
  PRINT #E(b);
  PRINT NULL = abc;
  PRINT NULL <> abc;
  SAVE $X 5
##
#R b ONFAIL PRINT no; FAIL ;; $X / RETURN $X / ##
#E ;; b / RETURN b / ##
