-- A rule name with braces and a constant holding a quote.
#MAIN
  #a{b}c('it''s')
##
#a{b}c $X / PRINT $X / ##
