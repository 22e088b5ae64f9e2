# Sourced by the scripts: "time_as LABEL" makes the next `time` print "LABEL: W s wall, U s user, S s system",
# the CPU time being that of every process the timed command ran.
time_as() {
  TIMEFORMAT="$1: %0R s wall, %0U s user, %0S s system"
}
