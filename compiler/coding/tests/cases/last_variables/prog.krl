-- A LAST variable of rule ONE, read by the main rule and by rule TWO.
#MAIN
  PRINT LAST #ONE $V
##
#ONE $V / #TWO() / ##
#TWO / RETURN LAST #ONE $V / ##
