-- A FAIL among ONFAIL statements goes on with the next branch.
#MAIN
  #R(a)
##
#R b ONFAIL PRINT no; FAIL ;; $X / RETURN $X / ##
