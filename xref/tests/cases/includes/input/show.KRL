#SHOW $T $N ;; PRINT $T; #LEN($N) ##
