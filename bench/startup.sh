#!/usr/bin/env bash
# Start-up time of the program to its login window, against a minimal Qt
# window, under a virtual screen: RUNS alternating runs of each, medians.
# Sets of 21 scatter by about 0.08 around the ratio on a shared machine;
# the default of 101 keeps the median within a few hundredths.
# usage: bench/startup.sh BUILD_DIR [RUNS]
set -euo pipefail
build=${1:?build folder}; runs=${2:-101}
probe="$build/bench/startup_probe"
exec xvfb-run -a -s '-screen 0 1280x1024x24' bash -c "
  for i in \$(seq $runs); do
    '$probe' 1 '$build/bench/minimal_window' | head -1 >> /tmp/startup_minimal.\$\$
    '$probe' 1 '$build/program/Velmora' | head -1 >> /tmp/startup_program.\$\$
  done
  med() { sort -n \"\$1\" | awk '{a[NR]=\$1} END {print a[int((NR+1)/2)]}'; }
  m=\$(med /tmp/startup_minimal.\$\$); p=\$(med /tmp/startup_program.\$\$)
  echo \"minimal Qt window: \$m ms, program login window: \$p ms, ratio \$(awk -v p=\$p -v m=\$m 'BEGIN{printf \"%.2f\", p/m}')\"
  rm -f /tmp/startup_minimal.\$\$ /tmp/startup_program.\$\$"
