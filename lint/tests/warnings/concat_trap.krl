-- !!:= of a set {list, id} warns, of a set {list} does not.
#MAIN
  $L := (. 1 .);
  $X := (. 2 .);
  $X := abc;
  $Y := (. 3 .);
  $L !!:= $X;
  $L !!:= $Y
##
