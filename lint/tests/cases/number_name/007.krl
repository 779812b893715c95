#SEVEN
  $N := 7
##
