-- Codes 1 to 6: the targets and right sides of !!:=, !.:=, ++:= and +:=.
#MAIN
  $T := <. a: 1 .>;
  $L := (. 1 .);
  $X := 'a b';
  $T !!:= $L;
  $L !!:= $X;
  $T !.:= $X;
  $L ++:= $T;
  $T ++:= $L;
  $L +:= $X;
  $N := 1;
  $N +:= $L
##
