#!/usr/bin/env bash
# Checks that nothing in src/ reaches a screen or a widget by a string name, where a typo fails
# silently: screens take their inputs through typed setters, and widgets keep their tags and
# picture names in typed members.
#
# Fails on
#   QMetaObject::invokeMethod(object, "name", ...) : a method called by its name (the typed forms,
#     a lambda or &Class::method, pass);
#   setProperty("name", ...) and property("name") where the file's class does not declare
#     Q_PROPERTY(<type> name ...) in its own header or source (foo.cpp's class: foo.h and foo.cpp).
# Prints every hit as "file:line: text" and exits 1 when there is one. The source folder is src/
# of this checkout unless given as the argument.
set -euo pipefail

SRC_DIR="${1:-$(dirname "$0")/../src}"
cd "$SRC_DIR"

hits=$(find . -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z | xargs -0 perl -0777 -ne '
    my $file = $ARGV;
    $file =~ s{^\./}{};
    my $text = $_;
    # The method name may sit on a later line than the call.
    while ($text =~ /\binvokeMethod\s*\(\s*(?:[^,;()]|\([^()]*\))*,\s*(?:QStringLiteral\s*\(\s*|QLatin1String\s*\(\s*|u8?)?"/g) {
        my $line = 1 + (substr($text, 0, $-[0]) =~ tr/\n//);
        push @hits, [$file, $line];
    }
    # Names declared by the class of this file: Q_PROPERTY in its header and its source.
    (my $stem = $file) =~ s/\.(h|cpp)$//;
    my %declared;
    for my $own ("$stem.h", "$stem.cpp") {
        next unless -f $own;
        open(my $in, "<", $own) or next;
        local $/;
        my $own_text = <$in>;
        close($in);
        while ($own_text =~ /Q_PROPERTY\s*\(\s*.+?\b(\w+)\s+(?:READ|WRITE|MEMBER|BINDABLE)\b/g) {
            $declared{$1} = 1;
        }
    }
    while ($text =~ /\b(?:setProperty|property)\s*\(\s*"([^"]*)"/g) {
        next if $declared{$1};
        my $line = 1 + (substr($text, 0, $-[0]) =~ tr/\n//);
        push @hits, [$file, $line];
    }
    for my $hit (sort { $a->[1] <=> $b->[1] } @hits) {
        my ($name, $line) = @$hit;
        my $shown = (split /\n/, $text, -1)[$line - 1];
        $shown =~ s/^\s+//;
        print "$name:$line: $shown\n";
    }
    @hits = ();
')
if [[ -n "$hits" ]]; then
  printf '%s\n' "$hits"
  exit 1
fi
