#FACT
  $N ;; IF $N = 0 RETURN 1 FI; $M := #FACT($N - 1); RETURN $N * $M
##
#EVEN $N ;; #ODD($N - 1) ##
#ODD $N ;; #EVEN($N - 1) ##
