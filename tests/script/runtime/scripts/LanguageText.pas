// Wide text counts characters; string counts bytes.
const
  Accented = 'caf' + 'é';
var
  s: string; w: WideString; c: Char; wc: WideChar; v: Variant; p: PChar;
begin
  FileName := 'Привет, 世界.txt';
  CheckEqual(Length(FileName), 14, 'Length');
  CheckEqual(Pos('.', FileName), 11, 'Pos of a narrow text');
  CheckEqual(Pos('世', FileName), 9, 'Pos of a wide one');
  FileName := Copy(FileName, 1, 3) + '_' + Copy(FileName, Pos('世', FileName), 99);
  CheckEqual(FileName, 'При_世界.txt', 'Copy');
  CheckEqual(Copy(Trim(FileName), 1, Length(FileName)), FileName, 'wide through Trim');
  CheckEqual(Pos('.t', '>' + LowerCase(Trim(FileName))), 8, 'and on through others');
  s := FileName;
  CheckEqual(Length(Trim(s)), 17, 'but a string stays bytes');
  v := FileName;
  CheckEqual(Length('→' + v), 11, 'a wide Variant');

  CheckEqual(Length(Accented), 4, 'folding keeps wide characters');
  CheckEqual(Length('a' + #$416 + '😀'), 4, 'positions are UTF-16 units');
  wc := 'Ж';
  Check((Ord(wc) = $416) and (wc = #1046), 'a wide character');
  Check('a' + #300 <> 'a?', 'comparing folded texts');
  w := 'x';
  c := 'B';
  w := w + wc;
  CheckEqual(w + c + wc, 'xЖBЖ', 'a WideString joined with characters');
  CheckEqual(wc + w + (c + wc), 'ЖxЖBЖ', 'characters joined into a WideString');
  Check((c < 'a') and not ('a' < c) and (c < wc) and (wc > 'z'), 'characters by their codes');

  s := Accented;
  CheckEqual(Length(s), 5, 'a string holds UTF-8');
  CheckEqual(Copy(s + '!', Pos('!', s + '!'), 1), '!', 'Pos and Copy agree on bytes');
  CheckEqual(Pos('é', 'é' + 'é') + Pos('é', s), 5, 'Pos counts in the text that it searches');
  w := s[4] + s[5];
  CheckEqual(w, 'é', 'bytes are joined before they are widened');
  s := #195#169 + #255;
  Check((Length(s) = 3) and (Ord(s[3]) = 255), 'character codes stay bytes');

  s := 'it''s' + #$41#66;
  c := s[3];
  s[1] := 'I';
  CheckEqual(s + c + UpperCase(s)[2], 'It''sAB''T', 'characters of a string');

  v := 5;
  s := v + 'x';
  CheckEqual(s, '5x', 'a Variant joined into a string');

  s := '';
  Check((s = nil) and (nil = p) and not Assigned(s), 'an empty string is nil');
  s := 'x'; p := s;
  Check((s <> nil) and Assigned(p), 'and another is not');
end.
