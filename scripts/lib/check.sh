# What the check scripts share: the packages, the build, the counts and
# ctest. Source it from a script that sets top.
source "$top/scripts/lib/packages.sh"
source "$top/scripts/lib/build.sh"
source "$top/scripts/lib/report.sh"
source "$top/scripts/lib/ctest.sh"

# read_triangles [TRIANGLES]: sets triangles, 5000 unless given; anything but
# a positive whole number ends the script with its usage.
read_triangles() {
  triangles=${1:-5000}
  [[ $triangles =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [TRIANGLES]" >&2; exit 2; }
}
