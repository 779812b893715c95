-- Labels past 100: the IF of the main rule, the branches and the IF of a rule.
#MAIN
  IF #R(a) -> PRINT yes FI
##
#R b ;; $X / IF $X = a -> RETURN T FI / ##
