-- A FAIL among ONFAIL statements goes on with the next branch.
#MAIN
  PRINT #R(a)
##
#R b ONFAIL PRINT no; FAIL ;; $X / RETURN $X / ##
