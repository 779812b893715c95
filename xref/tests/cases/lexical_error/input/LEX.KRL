#GOOD $A ;; #BAD($A) ##
#BAD $B ;; $C := #GOOD($B);
  $D := "not a KROLT text";
  #NEVER_SEEN
##
