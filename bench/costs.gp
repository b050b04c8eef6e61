# Draws costs.csv, house-bench's CSV output, as costs.svg (bench/README.md).
#
#   gnuplot bench/costs.gp              # writes bench/costs.svg
#   gnuplot -c bench/costs.gp out.svg   # writes out.svg
#
# The paths are relative to this script, so it runs from any folder.
dir = ARG0[1:strlen(ARG0) - strlen("costs.gp")]
data = dir."costs.csv"
out = ARGC > 0 ? ARG1 : dir."costs.svg"

operations = "Insert FindMiss EqualReversed CopyConstruct CopyAssign RoomsWalk " \
    ."HouseToString HouseDebugInfo ForEachDoToString"
texts = "HouseToString HouseDebugInfo ForEachDoToString"

# Only rows "<operation>/<form>/<N>" are drawn. The context lines, the other
# benchmarks and the complexity rows (_BigO, _RMS) give NaN, so they are
# left out; so is a row in another unit than the axis's ns.
prefix(op, form) = op."/".form."/"
row(op, form) = strstrt(strcol(1), prefix(op, form)) == 1
rooms(op, form) = row(op, form) ? real(strcol(1)[strlen(prefix(op, form)) + 1:]) : NaN
ns(op, form) = row(op, form) && strcol(5) eq "ns" ? column(4) : NaN

set terminal svg size 1200, 900 dynamic enhanced font "sans,12"
set output out
set datafile separator comma
set logscale xy
set format xy "10^{%T}"
set xrange [5:16000]
# The data fixes the time axis, with a margin so no point sits on the frame.
set autoscale yfix
set offsets 0, 0, graph 0.05, graph 0.05
set xlabel "N rooms" offset 0, 0.5
set ylabel "time per call (ns)" offset 1.5, 0
set grid xtics ytics lw 0.5 lc "gray80"
set key top left box opaque samplen 2 spacing 1.1
# Line types 1, 2 and 3: ours, floor and stream, in the order of forms below.
set linetype 1 lc "#1f5fbf" lw 2 dt solid pt 7 ps 0.6
set linetype 2 lc "#d95f02" lw 2 dt (6, 4) pt 4 ps 0.7
set linetype 3 lc "#1b9e77" lw 2 dt (2, 3) pt 8 ps 0.7

set multiplot layout 3, 3 title "house-bench: CPU time of one call against the number of rooms N"
do for [op in operations] {
    forms = strstrt(texts, op) > 0 ? "ours floor stream" : "ours floor"
    set title op
    plot for [i = 1:words(forms)] data using (rooms(op, word(forms, i))):(ns(op, word(forms, i))) \
        with linespoints linetype i title word(forms, i)
}
unset multiplot
