-- Code 9: the "in"-expression may be an atom.
#MAIN
  $N := 1;
  FORALL $K IN $N DO $M := $K OD;
  FORALL $K IN 'abc' DO $M := $K OD
##
