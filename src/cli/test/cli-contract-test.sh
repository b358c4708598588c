#!/usr/bin/env bash
# The command-line contract: good input prints JSON and exits 0; bad input prints exactly one
# line on stderr, nothing on stdout, and exits with status 2.
set -u
cli=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A build without a display library has no drawing commands; their cases are left out there.
commands=$("$cli" 2>&1)
has_command() { [[ $commands =~ [\ \(]$1[,\)] ]]; }
expect_bad() { # description, then the command's arguments; standard input comes from $stdin_text
    local what=$1; shift
    printf '%s' "${stdin_text:-}" | "$cli" "$@" >"$tmp/out" 2>"$tmp/err"
    local status=$?
    [[ $status -eq 2 ]] || fail "$what: status $status, want 2"
    [[ ! -s "$tmp/out" ]] || fail "$what: printed on stdout"
    [[ $(wc -l <"$tmp/err") -eq 1 ]] || fail "$what: stderr is not one line: $(cat "$tmp/err")"
}

echo '{"WIDTH": 12' >"$tmp/broken.json"
echo '[1, 2]' >"$tmp/list.json"
mkdir "$tmp/not-a-store" && echo '{"WIDTH": 12}' >"$tmp/not-a-store/tavish-corrow.sqlite3"
stdin_text=''
expect_bad "no command"
expect_bad "unknown command" frobnicate
expect_bad "missing file" config "$tmp/missing.json"
expect_bad "invalid JSON" config "$tmp/broken.json"
expect_bad "not an object" config "$tmp/list.json"
expect_bad "unknown template" config --template nope
expect_bad "unknown option" config --nope
expect_bad "option without value" config --template
expect_bad "generate with invalid JSON" generate "$tmp/broken.json"
expect_bad "estimate with invalid JSON" estimate "$tmp/broken.json"
expect_bad "estimate with unknown template" estimate --template nope
expect_bad "cutlist with invalid JSON" cutlist "$tmp/broken.json"
expect_bad "cutlist with unknown template" cutlist --template nope
expect_bad "cutlist with an unknown format" cutlist --format xml
expect_bad "cutlist with a kerf that is no number" cutlist --kerf wide
expect_bad "cutlist with a negative kerf" cutlist --kerf -0.125
expect_bad "check with invalid JSON" check "$tmp/broken.json"
expect_bad "check with unknown template" check --template nope
expect_bad "check with a snow load that is no number" check --snow deep
expect_bad "check with a negative snow load" check --snow -5
expect_bad "check with a roof dead load beyond reason" check --roof-dead 1e6
expect_bad "check with an unknown species" check --species oak
expect_bad "check with an unknown ceiling" check --ceiling hung
printf 'item,length_ft,price\n2x4,8,5\n2x5,8,5\n' >"$tmp/bad-prices.csv"
expect_bad "estimate with a bad price row" estimate --prices "$tmp/bad-prices.csv"
grep -q 'line 3: "2x5" is not an item of the catalog' "$tmp/err" || fail "bad price row message: $(cat "$tmp/err")"
expect_bad "cutlist with a missing price list" cutlist --prices "$tmp/missing.csv"
if has_command plan; then
  expect_bad "plan with a bad price row" plan --prices "$tmp/bad-prices.csv" --out "$tmp/never.pdf"
  [[ ! -e "$tmp/never.pdf" ]] || fail "plan with a bad price row wrote its file"
fi
echo '{}' >"$tmp/empty.json"
expect_bad "compare with one file" compare "$tmp/empty.json"
expect_bad "compare with three files" compare "$tmp/empty.json" "$tmp/empty.json" "$tmp/empty.json"
expect_bad "compare with a missing file" compare "$tmp/empty.json" "$tmp/missing.json"
expect_bad "compare with invalid JSON" compare "$tmp/broken.json" "$tmp/empty.json"
expect_bad "compare with a list" compare "$tmp/empty.json" "$tmp/list.json"
expect_bad "compare with an unknown format" compare --format csv "$tmp/empty.json" "$tmp/empty.json"
expect_bad "elevation without a wall" elevation --out "$tmp/e.svg"
expect_bad "elevation of an unknown wall" elevation --wall up --out "$tmp/e.svg"
expect_bad "elevation without --out" elevation --wall front
expect_bad "elevation to an unknown format" elevation --wall front --out "$tmp/e.png"
expect_bad "elevation of every view to one SVG" elevation --wall all --out "$tmp/e.svg"
expect_bad "elevation of a gable a single slope lacks" elevation --template lean-to --wall south-gable --out "$tmp/e.svg"
front_view=(--size 800x600 --cam 5,-20,4,5,8,4)
expect_bad "pick without --size" pick --cam 5,-20,4,5,8,4 --at 1,1
expect_bad "pick with five camera numbers" pick --size 800x600 --cam 5,-20,4,5,8 --at 1,1
expect_bad "pick outside the view" pick "${front_view[@]}" --at 801,300
expect_bad "pick with an unknown group" pick "${front_view[@]}" --at 400,300 --groups walls,attic
expect_bad "pick with invalid JSON" pick "${front_view[@]}" --at 400,300 "$tmp/broken.json"
expect_bad "place on an unknown wall" place --wall up --width 36
expect_bad "place without a width" place --wall south
expect_bad "place with a width of 0" place --wall south --width 0
expect_bad "place with half a height band" place --wall south --width 14 --gable 96
expect_bad "add-opening of an unknown kind" add-opening --kind hatch --wall south
expect_bad "add-opening without a wall" add-opening --kind door
expect_bad "limits of a missing door" limits --type door --index 3
expect_bad "limits with a negative index" limits --type window --index -1
expect_bad "limits of a dormer" limits --type dormer --index 0
expect_bad "link with a view it cannot carry" link --view plan
expect_bad "link with five camera numbers" link --cam 1,2,3,4,5
expect_bad "config --link with a FILE" config --link "tavish-corrow://open" "$tmp/list.json"
expect_bad "designs of a folder without a store" designs --data-dir "$tmp/no-store"
expect_bad "designs with a FILE" designs --data-dir "$tmp" "$tmp/list.json"
expect_bad "designs of a file that is not a store" designs --data-dir "$tmp/not-a-store"
expect_bad "ask without a request" ask
expect_bad "ask with a service address that is no URL" ask --service ftp://x "make it 12x16"
expect_bad "ask with invalid JSON" ask "$tmp/broken.json" "make it 12x16"
expect_bad "apply without --reply" apply
expect_bad "apply with a missing reply" apply --reply "$tmp/missing.json"
expect_bad "apply with a reply that is not an object" apply --reply "$tmp/list.json"
expect_bad "apply with invalid JSON" apply --reply "$tmp/broken.json"
stdin_text='{"WIDTH":'
expect_bad "invalid JSON on stdin" config -
stdin_text='{"DOORS": [{"wall": "up"}]}'
expect_bad "limits of a door on no wall" limits --type door --index 0 -
stdin_text=''

# The workshop template: every DEFAULTS key in order, with the template's values.
"$cli" config --template workshop >"$tmp/out" 2>"$tmp/err" || fail "config --template workshop failed"
keys=$(grep -oE '^  "[A-Z_]+"' "$tmp/out" | tr -d ' "' | tr '\n' ' ')
want="WIDTH DEPTH WALL_HEIGHT ROOF_TYPE ROOF_PITCH RAFTER_SIZE RAFTER_SPACING GUSSET_THICKNESS GUSSET_LENGTH OVERHANG_EAVE OVERHANG_RAKE RIDGE_POSITION STUD_SPACING SIDING DOORS WINDOWS DORMERS "
[[ "$keys" == "$want" ]] || fail "workshop keys: $keys"
grep -q '^  "WIDTH": 12,$' "$tmp/out" || fail "workshop WIDTH is not 12"
grep -q '"type": "double"' "$tmp/out" || fail "workshop door is not double"

# A record from standard input is merged over the defaults.
echo '{"WIDTH": 7.5, "EXTRA": "kept"}' | "$cli" config - >"$tmp/out" || fail "config - failed"
grep -q '"WIDTH": 7.5,' "$tmp/out" || fail "stdin WIDTH not merged"
grep -q '"EXTRA": "kept"' "$tmp/out" || fail "extra key dropped"

"$cli" generate --obj "$tmp/shed.obj" >"$tmp/out" || fail "generate failed"
grep -q '^g skids$' "$tmp/shed.obj" || fail "OBJ has no skids group"

# The defaults' estimate, sections in display order, then the complete list: the framing lumber
# as the cutting plan buys it ($949.74, without the skids' 16' 4x6 the catalog lacks) and the total
# with it.
"$cli" estimate >"$tmp/out" || fail "estimate failed"
sections=$(grep -oE '^  "[a-zA-Z]+"' "$tmp/out" | tr -d ' "' | tr '\n' ' ')
[[ "$sections" == "lumber sheets roofing trim hardware totalCost complete " ]] || fail "estimate sections: $sections"
grep -q '^  "totalCost": 1738.86,$' "$tmp/out" || fail "estimate total is not 1738.86"
grep -q '^    "lumberCost": 949.74,$' "$tmp/out" || fail "complete lumber cost is not 949.74"
grep -q '^    "totalCost": 2443.88$' "$tmp/out" || fail "complete total is not 2443.88"

# Structure checks: the loads assumed and a check per member group; the defaults pass at the
# default 30 psf and a heavy snow fails one member with a fix; a 16 ft shed's 2x4 rafters don't pass.
"$cli" check >"$tmp/out" || fail "check failed"
sections=$(grep -oE '^  "[a-z_]+"' "$tmp/out" | tr -d ' "' | tr '\n' ' ')
[[ "$sections" == "loads checks " ]] || fail "check sections: $sections"
members=$(grep -oE '"member": "[a-z_]+"' "$tmp/out" | cut -d'"' -f4 | tr '\n' ' ')
[[ "$members" == "floor_joists rafters rafter_ties headers skids studs rafter_tails " ]] || fail "check members: $members"
[[ $(grep -c '"verdict": "pass"' "$tmp/out") -eq 7 ]] || fail "the defaults do not pass every check"
"$cli" check --snow 70 --species df --ceiling attached >"$tmp/out" || fail "check --snow 70 failed"
grep -q '"ground_snow_psf": 70,' "$tmp/out" && grep -q '"species": "df",' "$tmp/out" &&
  grep -q '"ceiling_attached": true' "$tmp/out" || fail "check loads: $(head -9 "$tmp/out")"
tr -d ' \n' <"$tmp/out" | grep -q '"verdict":"fail","fix":{"key":"SKID_SUPPORT_SPACING"' || fail "no failing skids with a fix at 70 psf"
echo '{"WIDTH": 16, "RAFTER_SIZE": "2x4"}' | "$cli" check - >"$tmp/out" || fail "check - failed"
tr -d ' \n' <"$tmp/out" | grep -qE '"member":"rafters","size":"2x4",[^}]*"verdict":"(warning|fail)"' ||
  fail "16 ft wide 2x4 rafters pass"

# The defaults' cut list: the JSON sections, every piece's mark cut once per piece, and the CSV a
# row per mark.
"$cli" cutlist >"$tmp/out" || fail "cutlist failed"
sections=$(grep -oE '^  "[a-z_]+"' "$tmp/out" | tr -d ' "' | tr '\n' ' ')
want="kerf_in pieces boards sheets spliced unpriced_lengths setups kept_offcuts unpriced board_count board_lower_bound waste_pct total_cost cost_lower_bound gap_pct solver sheet_layouts "
[[ "$sections" == "$want" ]] || fail "cutlist sections: $sections"
grep -q '"mark": "S1",' "$tmp/out" || fail "cutlist has no S1"
grep -q '"cut_lengths_in": \[' "$tmp/out" || fail "cutlist boards have no cut_lengths_in"
grep -qE '"solver": "(optimal|within bound)"' "$tmp/out" || fail "cutlist solver: $(grep '"solver"' "$tmp/out")"
# A builder's prices: a dearer 12 ft 2x8 moves the takeoff by the 11 joists, and a listed 16 ft
# 4x6 buys the skids whole instead of leaving them without a price.
printf 'item,length_ft,price\n2x8,12,16.98\n4x6,16,31.5\n' >"$tmp/prices.csv"
"$cli" estimate --prices "$tmp/prices.csv" >"$tmp/out" || fail "estimate --prices failed"
# (the 16 ft 4x6 also prices the three skids of 15 7/8 ft at 16 ft rather than the longest 12 ft)
total=$(sed -n 's/^  "totalCost": \([^,]*\),*$/\1/p' "$tmp/out")
[[ $(printf '%.2f' "$total") == 1775.42 ]] || fail "estimate --prices total: $total"
"$cli" cutlist --prices "$tmp/prices.csv" >"$tmp/out" || fail "cutlist --prices failed"
grep -q '"unpriced_lengths": \[\]' "$tmp/out" || fail "cutlist --prices left skids unpriced"
grep -q '"stop_at": "85 1/2"' "$tmp/out" || fail "cutlist has no set-up for the 85 1/2 studs"
"$cli" cutlist --plan-csv "$tmp/plan.csv" >/dev/null || fail "cutlist --plan-csv failed"
[[ $(head -1 "$tmp/plan.csv") == "board,size,stock_ft,cut,mark,length_in,length,offcut_in" ]] || fail "plan CSV header"
grep -q '^[0-9]*,2x4,[0-9]*,1,S1,85.5,85 1/2,' "$tmp/plan.csv" || fail "plan CSV has no S1 cut"
expect_bad "cutlist with a plan CSV it cannot write" cutlist --plan-csv "$tmp/no-such-folder/plan.csv"
# The sheet layouts beside the takeoff's area rule: the defaults' subfloor takes five sheets by both.
"$cli" cutlist >"$tmp/out"
tr -d ' \n' <"$tmp/out" | grep -q '{"line":"Subfloor(3/4plywood)","layout_sheets":5,"takeoff_sheets":5}' ||
  fail "cutlist sheet counts: $(grep -A4 '"counts"' "$tmp/out")"
expect_bad "cutlist with labels that are no PDF" cutlist --labels "$tmp/labels.txt"
if "$cli" cutlist --labels "$tmp/labels.pdf" >/dev/null 2>&1; then
  qpdf --check "$tmp/labels.pdf" >/dev/null || fail "labels PDF fails qpdf --check"
  pdftotext "$tmp/labels.pdf" - | grep -q '^1 of ' || fail "labels PDF has no numbered sticker"
  expect_bad "cutlist with labels it cannot write" cutlist --labels "$tmp/no-such-folder/labels.pdf"
fi
"$cli" cutlist --format csv --kerf 0.0625 >"$tmp/out" || fail "cutlist --format csv failed"
[[ $(head -1 "$tmp/out") == "mark,layer,size,length_in,length,count,cut,where" ]] || fail "cutlist CSV header"
grep -q '^S1,studs,2x4,85.5,85 1/2,' "$tmp/out" || fail "cutlist CSV has no S1 row: $(head -3 "$tmp/out")"

# Comparing designs: the JSON sections, the same design as no difference, and the defaults against
# the workshop as an aligned table.
"$cli" compare "$tmp/empty.json" "$tmp/empty.json" >"$tmp/out" || fail "compare failed"
sections=$(grep -oE '^  "[a-z_]+"' "$tmp/out" | tr -d ' "' | tr '\n' ' ')
[[ "$sections" == "parameters openings takeoff cut_list totals " ]] || fail "compare sections: $sections"
[[ $("$cli" compare --format text "$tmp/empty.json" - <"$tmp/empty.json") == "No differences: the designs are the same." ]] ||
  fail "compare of a design with itself found differences"
"$cli" config --template workshop >"$tmp/workshop.json"
"$cli" compare --format text "$tmp/empty.json" "$tmp/workshop.json" >"$tmp/out" || fail "compare --format text failed"
grep -qE '^  Roof Pitch +5/12 +8/12$' "$tmp/out" || fail "compare table: $(head -5 "$tmp/out")"
grep -qE '^  East window added +— +18" × 22" sill 40" at 50%$' "$tmp/out" || fail "compare table has no east window"
"$cli" compare "$tmp/empty.json" "$tmp/workshop.json" >"$tmp/out"
grep -q '"estimate_total": {' "$tmp/out" || fail "compare JSON has no estimate total"
# The defaults' front wall elevation in each format: the marks it shows, and files that open as
# what they claim to be (the PDF only where the full build writes it).
"$cli" elevation --wall front --out "$tmp/e.svg" >"$tmp/out" || fail "elevation to SVG failed"
grep -q '"views":\[{"title":"Front wall framing","marks":\[' "$tmp/out" && grep -q '"S1"' "$tmp/out" ||
  fail "elevation: $(cat "$tmp/out")"
[[ $(head -c 5 "$tmp/e.svg") == "<?xml" && $(tail -1 "$tmp/e.svg") == "</svg>" ]] || fail "elevation SVG is no document"
"$cli" elevation --wall all --out "$tmp/e.dxf" >/dev/null || fail "elevation of every view to DXF failed"
grep -q '^\$INSUNITS' "$tmp/e.dxf" && [[ $(tail -1 "$tmp/e.dxf" | tr -d '\r ') == "EOF" ]] || fail "elevation DXF"
if "$cli" elevation --wall all --out "$tmp/e.pdf" >/dev/null 2>&1; then
  qpdf --check "$tmp/e.pdf" >/dev/null || fail "elevation PDF fails qpdf --check"
fi

# Opening editing on the defaults: the centred door leaves 26 in. each side on the 10 ft front wall.
"$cli" place --wall south --width 24 >"$tmp/out" || fail "place failed"
grep -q '"x_center_pct": 17.5' "$tmp/out" || fail "place of a 24 in. window: $(cat "$tmp/out")"
"$cli" place --wall south --width 36 >"$tmp/out" || fail "place of a door failed"
grep -q '"x_center_pct": null' "$tmp/out" || fail "a 36 in. door found room on the front wall"
"$cli" add-opening --kind window --wall south >"$tmp/out" || fail "add-opening failed"
grep -q '"x_center_pct": 17.5' "$tmp/out" || fail "add-opening did not place the window at 17.5 %"
"$cli" config --template lean-to >"$tmp/want" && "$cli" add-opening --template lean-to --kind window --wall north --gable >"$tmp/out"
cmp -s "$tmp/want" "$tmp/out" || fail "a single-slope roof took a gable window"
"$cli" limits --type door --index 0 >"$tmp/out" || fail "limits failed"
grep -q '"maxWidthIn": 104,' "$tmp/out" || fail "limits of the front door: $(cat "$tmp/out")"
"$cli" pick "${front_view[@]}" --at 400,300 >"$tmp/out" || fail "pick failed"
grep -q '"label": "Door (Front wall)"' "$tmp/out" || fail "the middle of the front view is not the door"
[[ $("$cli" pick "${front_view[@]}" --at 400,0) == null ]] || fail "the sky selected something"
# The state link: the default design in the envelope view from the start camera, and what links
# restore.
link=$("$cli" link) || fail "link failed"
[[ "$link" == "tavish-corrow://open?config=%7B%22WIDTH%22%3A10%2C%22DEPTH%22%3A16%2C"* ]] || fail "link start: $link"
[[ "$link" == *"&view=envelope&cam=25.00%2C-20.00%2C15.00%2C5.00%2C6.00%2C4.00" ]] || fail "link end: $link"
"$cli" config --link "$("$cli" link --template workshop --view framing --base https://x.example/a)" >"$tmp/out" ||
  fail "config --link failed"
"$cli" config --template workshop >"$tmp/want"
cmp -s "$tmp/out" "$tmp/want" || fail "a workshop link does not restore the workshop"
"$cli" config --link "tavish-corrow://open?config=%7B%22WIDTH&view=framing" >"$tmp/out" 2>"$tmp/err" ||
  fail "config --link with a broken config failed"
"$cli" config >"$tmp/want"
cmp -s "$tmp/out" "$tmp/want" || fail "a broken config does not restore the defaults"
[[ $(cat "$tmp/err") == "Failed to restore config from URL" ]] || fail "no warning: $(cat "$tmp/err")"

# The assistant: one request to the built-in design service, and a given reply applied.
TC_SERVICE_URL= "$cli" ask "make it 12x16 with a 6/12 roof and a window on the south wall" >"$tmp/out" ||
  fail "ask failed"
grep -q '^  "WIDTH": 12,$' "$tmp/out" && grep -q '^  "ROOF_PITCH": 6,$' "$tmp/out" || fail "ask: $(cat "$tmp/out")"
tr -d ' \n' <"$tmp/out" | grep -q '"WINDOWS":\[{"wall":"south"' || fail "ask added no window on the south wall"
TC_SERVICE_URL= "$cli" ask "blorp" >"$tmp/out" 2>"$tmp/err"
status=$?
[[ $status -eq 1 && ! -s "$tmp/out" && $(wc -l <"$tmp/err") -eq 1 ]] || fail "ask of nonsense: status $status"
echo '{"config": {"WIDTH": 14, "WINDOWS": {"mode": "add", "items": [{"wall": "south", "width": 30}]}}}' >"$tmp/reply.json"
echo '{"DOORS": [{"wall": "south", "width": 36, "x_center_pct": 50}]}' | "$cli" apply - --reply "$tmp/reply.json" >"$tmp/out" ||
  fail "apply failed"
# The window goes on the widened wall: 8 in. + 25 in. of the 168 in. wall, left of the door.
grep -q '"x_center_pct": 19.642857142857142' "$tmp/out" || fail "apply placed the window: $(cat "$tmp/out")"

# Records that once took gigabytes and minutes, run under a 512 MiB address-space limit: each is
# refused in one line naming the work budget, or answered, never killed or aborted.
limited() {
  if [[ -n ${TC_NO_ADDRESS_LIMIT:-} ]]; then "$cli" "$@"; else prlimit --as=$((512 << 20)) -- "$cli" "$@"; fi
}
echo '{"ROOF_PITCH":1000,"WIDTH":1000}' >"$tmp/steep-long.json"
echo '{"WIDTH":1000,"DEPTH":1000,"WALL_HEIGHT":1000,"STUD_SPACING":1,"RAFTER_SPACING":1,"ROOF_PITCH":1000}' >"$tmp/largest.json"
echo '{"MAX_PLATE_LENGTH":5e-324,"WIDTH":999.99,"DEPTH":999.99,"WALL_HEIGHT":999.99}' >"$tmp/tiny-plates.json"
echo '{"ROOF_PITCH":0.0001}' >"$tmp/flat.json"
echo '{"WIDTH":250,"DEPTH":250,"WALL_HEIGHT":16,"STUD_SPACING":6}' >"$tmp/heavy.json"
{
  printf '{"config":{"WIDTH":1000,"DEPTH":1000,"WINDOWS":{"mode":"add","items":['
  separator=
  for ((i = 0; i < 20000; i++)); do printf '%s{"wall":"east","width":18}' "$separator"; separator=,; done
  printf ']}}}'
} >"$tmp/many-windows.json"
while IFS='|' read -r what want args; do
  read -ra argv <<<"${args//\$tmp/$tmp}"
  has_command "${argv[0]}" || continue
  limited "${argv[@]}" >"$tmp/out" 2>"$tmp/err"
  status=$?
  if [[ $want == refused ]]; then
    [[ $status -eq 2 && ! -s "$tmp/out" && $(wc -l <"$tmp/err") -eq 1 ]] && grep -q "work budget" "$tmp/err" ||
      fail "$what: status $status, want a refusal naming the work budget: $(head -c 300 "$tmp/err")"
  else
    [[ $status -eq 0 && -s "$tmp/out" ]] || fail "$what: status $status, want an answer: $(head -c 300 "$tmp/err")"
  fi
done <<'CASES'
cut list of a steep 1000 ft shed|refused|cutlist $tmp/steep-long.json
its CSV|refused|cutlist --format csv $tmp/steep-long.json
cut list of the largest record|refused|cutlist $tmp/largest.json
comparison with the largest record|refused|compare $tmp/empty.json $tmp/largest.json
elevations of hair-thin plates to DXF|refused|elevation $tmp/tiny-plates.json --wall all --out $tmp/e.dxf
elevations of a steep 1000 ft shed to DXF|refused|elevation $tmp/steep-long.json --wall all --out $tmp/e.dxf
cut list of a flat roof without kerf|answered|cutlist --kerf 0 $tmp/flat.json
cut list of the heaviest shed under the budget|answered|cutlist $tmp/heavy.json
elevations of the heaviest shed to DXF|answered|elevation $tmp/heavy.json --wall all --out $tmp/e.dxf
comparison of the heaviest shed|answered|compare $tmp/empty.json $tmp/heavy.json
a reply adding 20000 windows|answered|apply --reply $tmp/many-windows.json
render past the image budget|refused|render --size 8192x8192 --out $tmp/r.png
build plan past the image budget|refused|plan --size 8192x8192 --out $tmp/p.pdf
pick past the image budget|refused|pick --size 8192x8192 --cam 5,-20,4,5,8,4 --at 1,1
CASES
"$cli" cutlist --kerf 0 "$tmp/flat.json" | tr -d ' \n' | grep -q '"sheet":"plywood3/44x8","parts":[0-9]*,"sheets":1,' ||
  fail "a flat roof's gussets buy more than one sheet"

if [[ $failures -eq 0 ]]; then echo "cli contract: all checks passed"; fi
exit $((failures > 0))
