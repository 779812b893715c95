-- The five assignment operators on a variable, a list element and a tree branch.
#MAIN
  $X := (. 1 .);
  $X[1] := a;
  $T.s := b;
  $X !.:= c;
  $X[1] !.:= d;
  $T.s !.:= e;
  $N +:= 2;
  $X[1] +:= $N;
  $T.s +:= 3;
  $X !!:= (. f g .);
  $T.s !!:= $X;
  $T ++:= <. s: 1 .>;
  $X[1] ++:= $T
##
