#FIRST $A ;; #SECOND($A) ##
#SECOND $B ;; #FIRST($B) ##
STRAY
#THIRD $C ;; #FIRST($C) ##
