var
  s, t: string;
  w: WideString;
begin
  s := 'abcdef';
  CheckEqual(Pos('cd', s), 3, 'Pos');
  CheckEqual(Pos('x', s), 0, 'Pos of what is absent');
  CheckEqual(Pos('', s), 0, 'Pos of nothing');
  CheckEqual(Copy(s, 2, 3), 'bcd', 'Copy');
  CheckEqual(Copy(s, -5, 2), 'ab', 'Copy from before the start');
  CheckEqual(Copy(s, 5, 2147483647), 'ef', 'Copy to the end');
  CheckEqual(Copy(s, 7, 1) + Copy(s, 2, -1), '', 'Copy of nothing');

  t := s;
  Delete(t, 0, 2);
  Delete(t, 7, 2);
  Delete(t, 2, -1);
  CheckEqual(t, s, 'Delete outside the text');
  Delete(t, 5, 100);
  Delete(t, 1, 1);
  Insert('<', t, -3);
  Insert('>', t, 99);
  Insert(t, t, 3);
  CheckEqual(t, '<b<bcd>cd>', 'Delete and Insert');

  t := s;
  t[2] := 'X';
  CheckEqual(t + s, 'aXcdefabcdef', 'a character changes in one copy only');
  CheckEqual(StrGet(t, 2), 'X', 'StrGet');
  CheckEqual(StrGet2('xyz', 3), 'z', 'StrGet2');
  SetLength(t, 1);
  SetLength(t, 3);
  CheckEqual(t, 'a'#0#0, 'SetLength fills with zeros');

  CheckEqual(Trim('  a b'#9'  '), 'a b'#9, 'Trim takes blanks only');
  CheckEqual(Trim('   '), '', 'Trim of blanks');
  CheckEqual(Padl('abc', 5) + Padr('abc', 4) + Padz('7', 3), '  abcabc 007', 'padding');
  CheckEqual(Padl('abc', 2) + Padr('abc', -1), 'abcabc', 'padding never cuts');
  CheckEqual(Replicate('x', 3) + StringOfChar('y', -2), 'xxx', 'Replicate');

  s := 'Größe é';
  CheckEqual(Uppercase(s), 'GRößE é', 'Uppercase changes ASCII only');
  CheckEqual(Lowercase('ÄB'), 'Äb', 'Lowercase changes ASCII only');
  CheckEqual(AnsiUppercase(s), 'GRÖßE É', 'AnsiUppercase');
  CheckEqual(AnsiLowercase('ÄЖ'), 'äж', 'AnsiLowercase');

  w := s;
  CheckEqual(Length(s), 10, 'a string counts bytes');
  CheckEqual(Length(w), 7, 'a wide text counts characters');
  CheckEqual(Copy(w, 3, 2), 'öß', 'wide Copy');
  CheckEqual(Pos('e', w), 5, 'wide Pos');
end.
