-- Each pass carries the tree one step up the chain: three passes in all. The $$ of #COUNT
-- shows every pass in the print file.
#MAIN
  $A := $B;
  $B := $C;
  $C := <. x: 1 .>
##
#COUNT
  / $D := $$ /
##
