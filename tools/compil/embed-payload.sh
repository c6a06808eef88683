#!/usr/bin/env bash
# Writes an assembler source that carries the unpacker program and the shared
# libraries it needs beyond a desktop system inside the module, with a table
# of { name, start, end } entries, the program first, ended by a null entry.
#
#   embed-payload.sh <output .S> <program> <library folder>
set -euo pipefail

out=$1
program=$2
libraries=$3

{
  echo '    .section .rodata'
  index=0
  names=()
  for file in "$program" "$libraries"/*; do
    echo "    .balign 64"
    echo "zl_blob_$index: .incbin \"$file\""
    echo "zl_blob_${index}_end:"
    names+=("$(basename "$file")")
    index=$((index + 1))
  done
  for ((i = 0; i < index; i++)); do
    echo "zl_name_$i: .asciz \"${names[$i]}\""
  done
  echo '    .section .data.rel.ro,"aw"'
  echo '    .balign 8'
  echo '    .globl zl_payload'
  echo 'zl_payload:'
  for ((i = 0; i < index; i++)); do
    echo "    .quad zl_name_$i, zl_blob_$i, zl_blob_${i}_end"
  done
  echo '    .quad 0, 0, 0'
  echo '    .section .note.GNU-stack,"",@progbits'
} > "$out.new"
mv "$out.new" "$out"
