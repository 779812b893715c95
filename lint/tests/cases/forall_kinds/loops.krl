-- FORALL over a tree gives its loop variable an identifier; over a list nothing.
#MAIN
  $T := <. a: 1, b: 2 .>;
  $L := (. 1 2 .);
  FORALL $K IN $T DO $S := $K OD;
  FORALL $E IN $L DO $U := $E OD
##
