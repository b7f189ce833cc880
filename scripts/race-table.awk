# Sums up the name=value words that scripts/race-table collects: one table row for each file, easiest first.
BEGIN {
    field = 8; laps = 2; mostCrashes = 4; shortestLap = 45; longestLap = 75
    print "| track | difficulty | finished | crashes: all, most a race | shot down | laps: main loop, route | mean lap, s | repeats |"
    print "|---|---|---|---|---|---|---|---|"
}

FNR == 1 { split("", sum); worst = 0 }

{
    for (i = 1; i <= NF; ++i) {
        if (split($i, word, "=") != 2) continue
        last[word[1]] = word[2]
        sum[word[1]] += word[2]
    }
}

/^finished=/ && last["crashes"] > worst { worst = last["crashes"] }

function require(holds, fault) {
    if (!holds) faults = faults last["track"] ", " last["difficulty"] ": " fault "\n"
}

/^repeats=/ {
    lap = sum["time"] / (seeds * field * laps)
    printf "| %s | %s | %d/%d | %d, %d | %d | %d, %d | %.1f | %s |\n", last["track"], last["difficulty"], sum["finished"],
        seeds * field, sum["crashes"], worst, sum["shot_down"], sum["laps_by_main_loop"], sum["laps_by_route"], lap, last["repeats"]
    require(sum["finished"] == seeds * field, "not everyone finished")
    require(worst <= mostCrashes, "too many crashes")
    require(sum["laps_by_main_loop"] > 0 && sum["laps_by_route"] > 0, "one way was never taken")
    require(lap >= shortestLap && lap <= longestLap, "the lap is too short or too long")
    require(!(last["track"] in easierLap) || lap < easierLap[last["track"]], "no faster than the easier field")
    require(last["repeats"] == "yes", "one seed gave two results")
    easierLap[last["track"]] = lap
}

END {
    printf "%s", faults
    exit faults != ""
}
