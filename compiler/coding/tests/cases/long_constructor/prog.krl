-- A tree joined with a constructor: its closing test is longer than a line.
#MAIN
  $Y := $X ++ <. a: 1, b: (. c .) .>
##
