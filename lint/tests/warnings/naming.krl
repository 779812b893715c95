-- Codes 21 and 22: the operands of "::".
#MAIN
  $L := (. 1 .);
  $D := $L :: (. 2 .);
  $D := name :: $X;
  $D := name :: 1
##
