var
  trace: string;
  zero: Integer;

procedure Note(const s: string);
begin
  trace := trace + s;
end;

procedure Fail(const s: string);
begin
  RaiseException(erCustomError, s);
  Note('?');
end;

procedure Expect(const wanted, what: string);
begin
  CheckEqual(trace, wanted, what);
  trace := '';
end;

procedure HandlesItsOwn;
begin
  try Fail('own') except Note('h') end;
end;

function ExitsThroughFinally: Integer;
begin
  Result := 1;
  try
    try
      exit;
    finally
      HandlesItsOwn;
      try Note('a') finally Note('b') end;
    end;
    Note('?');
  finally
    Note('c');
  end;
  Result := 2;
end;

procedure ExitsFromExcept;
begin
  try Fail('x') except exit; finally Note('f') end;
  Note('?');
end;

procedure ExitsFromFinally;
begin
  try Fail('kept') finally exit; end;
end;

procedure ExitsAllTheSame(fails: Boolean);
begin
  repeat
    try exit; finally if fails then Fail('x') else break; except Note('h') end;
  until True;
  Note('?');
end;

procedure Endless(depth: Integer);
begin
  Endless(depth + 1);
end;

var
  place: Cardinal;
begin
  try
    zero := 1 div zero;
  except
    Check(ExceptionType = ErDivideByZero, 'the kind of the error');
    Check((ExceptionProc = 0) and (ExceptionPos > 0), 'its place');
  end;
  Check(ExceptionType = ErNoError, 'the end of except clears it');

  CheckEqual(ExitsThroughFinally, 1, 'an exit is not forgotten');
  Expect('habc', 'an exit outlasts calls and try statements in finally');
  ExitsFromExcept;
  Expect('f', 'an exit from except runs the finally after it');
  ExitsAllTheSame(True);
  ExitsAllTheSame(False);
  Expect('h', 'neither a handled error nor a break in finally calls off an exit');
  try
    Fail('dropped');
  finally
    try RaiseException(erNoError, '') finally Note('f') end;
    Note(ExceptionParam);
  end;
  Expect('f', 'raising no error drops the pending one');
  try ExitsFromFinally except Note(ExceptionParam) end;
  Expect('kept', 'an exit from finally does not swallow the error');

  try
    try
      Fail('first');
    finally
      HandlesItsOwn;
      try Fail('inner') except Note(ExceptionParam) end;
      Note(ExceptionParam);
    end;
    Note('?');
  except
    Note(ExceptionParam);
  end;
  Expect('hinnerfirstfirst', 'an error outlasts calls and try statements in finally');

  try
    try Note('t') except Note('?') finally Note('f'); Fail('late') end;
  except
    Note(ExceptionParam);
  end;
  Expect('tflate', 'a finally that fails runs once');

  try Note('t') finally Fail('1') except Note(ExceptionParam) end;
  try
    try Fail('1') except Fail('2') finally Note('f') end;
  except
    Note(ExceptionParam);
  end;
  Expect('t1f2', 'errors in the later parts');

  try
    try
      Fail('again');
    except
      place := ExceptionPos;
      HandlesItsOwn;
      RaiseLastException;
    end;
  except
    Note(ExceptionParam);
    CheckEqual(ExceptionPos, place, 'raising again keeps the place');
  end;
  RaiseLastException;
  Expect('hagain', 'RaiseLastException');

  try Endless(0) except Note(ExceptionToString(ExceptionType, '')) end;
  Expect('Out Of Stack Range', 'endless recursion can be caught');

  CheckEqual(ExceptionToString(erCouldNotCallProc, ''), 'Could not call proc', 'no parameter');
  CheckEqual(ExceptionToString(erCouldNotCallProc, 'T'), 'Could not call proc (T)', 'a parameter');
end.
