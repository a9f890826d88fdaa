#!/usr/bin/env bash
# Lays out the game's working folder: the folders supplied with the game and
# the generated supplied files. Running it again updates the supplied files and
# leaves the player's worlds, saves, settings and logs alone.
set -euo pipefail

supplied="$1"
home="$2"

mkdir -p "$home"/data/{dat,csv,heyabetu} "$home"/aidata/now "$home"/kaiwadata "$home"/lang \
  "$home"/graph "$home"/sound "$home"/rikisigraph "$home"/input "$home"/output
for n in 1 2 3 4 5; do
  mkdir -p "$home/save/save$n/dat" "$home/save/save$n/csv" "$home/aidata/s$n"
done
# Everything supplied but the slot names is updated on every run. The names
# (five empty ones) are laid out once: from then on the file is the player's.
for entry in "$supplied"/*; do
  [ "${entry##*/}" = save ] || cp -R "$entry" "$home"/
done
[ -e "$home/save/savename.dat" ] || cp "$supplied/save/savename.dat" "$home/save/savename.dat"
