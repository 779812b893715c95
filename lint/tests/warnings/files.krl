-- Code 8: file specifications of OPEN, LOAD and SAVE that may be lists or trees.
#MAIN
  $L := (. 'a' .);
  $T := <. a: 1 .>;
  OPEN f $L;
  LOAD $X $T;
  SAVE $X (. 'x.obj' .)
##
