-- Codes 16 to 20: indexing, selection and tree constructors.
#MAIN
  $T := <. a: 1 .>;
  $L := (. 1 .);
  $D := $T[$L];
  $D := $L.a;
  $D := $T.$L;
  $D := <. a: 1, $L: 2, 3: (. $L .) .>
##
