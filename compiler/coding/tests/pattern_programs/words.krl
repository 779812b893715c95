-- Words and numbers.
#KEY
  $Ident
##

#VALUE
  ( $Num ! NULL )
##
